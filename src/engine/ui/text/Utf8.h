#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Takes the first character off the text, which must not be empty. An ill-formed sequence gives U+FFFD and takes
/// only its longest start that could have begun a character, so that one broken character costs one U+FFFD and
/// reading goes on at the next byte that may lead one. Overlong forms, surrogates and code points past U+10FFFF are
/// ill-formed.
char32_t TakeCharacter(std::string_view& text);

/// Broken sequences become the replacement character.
std::u32string DecodeUtf8(std::string_view text);
/// Code points that UTF-8 cannot carry, surrogates and those past U+10FFFF, become the replacement character.
std::string EncodeUtf8(std::u32string_view text);

/// How many bytes at the start of the text are well-formed UTF-8.
std::size_t WellFormedUtf8Length(std::string_view text);
/// The text with each ill-formed sequence replaced by U+FFFD, as `DecodeUtf8` reads it.
std::string MendUtf8(std::string_view text);

} // namespace engine

#pragma once

namespace engine {

struct Json;

/// Lays `changes` over `base`. Objects merge member by member unless they name different types; null removes a
/// member; "name+" appends to the list "name"; anything else replaces.
void Merge(Json& base, const Json& changes);

/// The same for one member of an object.
void MergeMember(Json& base, const Json& change);

} // namespace engine

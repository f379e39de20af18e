#pragma once

#include <string_view>

class Reader;
class SceneObject;
struct SourcePlace;

/// The object that `name`, `outer/inner` or `self` means to the object being read: the one match among its
/// descendants, or else among its parent's, and so on up. Null after an error.
SceneObject* ResolveObject(Reader& reader, SourcePlace place, std::string_view path);

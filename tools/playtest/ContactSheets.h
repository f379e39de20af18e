#pragma once

#include <map>
#include <string>

#include "engine/render/Bitmap.h"

class Content;
struct Atlas;

/// Every sprite, enlarged and in file order, on a sheet for each folder of the content.
std::map<std::string, Bitmap> ContactSheets(const Content& content, const Atlas& atlas);

// Pictures for the avatar, in the form that a phone's picture chooser hands over: a small square PNG.
#pragma once

#include <string>

namespace desktop {

// Cuts the middle square out of a picture file and saves it in `folder`. Returns the new file's path, which differs
// from picture to picture; empty when the file is no picture.
std::string savePortraitOf(const std::string& picture, const std::string& folder);

// The same for a plain silhouette.
std::string saveBlankPortrait(const std::string& folder);

} // namespace desktop

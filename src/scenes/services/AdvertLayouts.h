#pragma once

#include "scenes/kit/Kit.h"

namespace tibba {

class EmbeddedAdverts;

/// The banner and the full-screen card of the embedded provider, as children of `root`.
void BuildAdverts(GameObject& root, EmbeddedAdverts& provider);

/// What every full-screen advert has along its top: the word "Advert", and the close button, which is returned.
Button& AdvertHeading(kit::Node parent);

}  // namespace tibba

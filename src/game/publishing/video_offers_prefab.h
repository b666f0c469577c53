// The shop's page of gifts: dollars and gems, each for a video.
#pragma once

#include "engine/ui/builders.h"

namespace tallowin {

void BuildVideoOffers(View& page);

}  // namespace tallowin

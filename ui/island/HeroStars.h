#pragma once
// A hero's stars as a row of pictures in a holder (emptied first): up to five yellow stars, or
// red ones counting the stars above five.
#include "engine/core/GameObject.h"

namespace HeroStars {
void Fill(engine::Transform* holder, int star, float size = 44);
}

/*
 * Gives both scale globals their storage and a neutral start value.
 */
#include "app/ScreenScale.h"

float TO_SCALE_HEIGHT = 1.f;
float TO_SCALE_WIDTH = 1.f;

#pragma once
// Every control of a window, by family (the base in control.h).
#include "button_controls.h"
#include "control.h"
#include "picture_controls.h"
#include "text_controls.h"

// The mind window.
#include "kit.h"

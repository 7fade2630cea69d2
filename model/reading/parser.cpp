#include "model/reading/module.h"

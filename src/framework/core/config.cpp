/*
 * Defines the build flag that the header only declares as extern.
 */
#include "framework/core/config.h"

const bool game::Config::BUILD_VIDEO = false;

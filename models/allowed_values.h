#pragma once
// Start-up step of the data model: builds every table of allowed values from
// its fixed JSON array, before any model is used.

#include "platform/errors/error.h"

namespace wi::models {

// The first table whose literal cannot be read gives the error; start-up then
// stops the process with it.
error InitAllowedValues();

}  // namespace wi::models

#include "Hot_key.h"
#include "Null_hot_key.h"

std::unique_ptr<Hot_key> make_hot_key() { return std::make_unique<Null_hot_key>(); }

#include "cleaning_sound.h"
void play_cleaning_sound(const std::string&) {}

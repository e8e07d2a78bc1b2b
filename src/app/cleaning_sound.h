#pragma once
#include <string>
void play_cleaning_sound(const std::string& name);

#pragma once

#include "support/student.h"

// What a student does at the spectrophotometry bench, going by what its displays show.
namespace waterlab::testing::photometry {

inline constexpr const char* kScreen = "移液枪/屏幕";
inline constexpr const char* kPlunger = "移液枪/按钮";
inline constexpr const char* kKnob = "分光光度计/按钮";
inline constexpr const char* kLid = "分光光度计/盖子";

int volumeShown(const Student& student);
std::string readingShown(const Student& student);

// Each opens the close-up, if need be, and leaves it open.
void dialVolume(Student& student, int microlitres);
void dialWavelength(Student& student, int nanometres);

}  // namespace waterlab::testing::photometry

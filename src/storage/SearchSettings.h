#pragma once

namespace pelmora::storage {

class ProfileFile;

// "Search"/"YearForward" of the settings file: the span in years of the best
// and worst days search, 1 when missing. The search dialog reads it when it is
// created and writes it when it is closed.
int ReadSearchYearForward(const ProfileFile& settingsFile);
void WriteSearchYearForward(ProfileFile& settingsFile, int years);

} // namespace pelmora::storage

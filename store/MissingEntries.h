// Values written into a profile file where it lacks them: start-up's defaults and the
// command catalogue, with as few profile calls as give the bytes that writing and
// checking one key at a time gives.
#pragma once

#include <span>
#include <string>

#include "store/Profile.h"

namespace quillo {

// Writes every entry, in order, as one WritePrivateProfileStringA each would. A section
// the file lacks altogether (say `sectionExists` is false) takes them with one call: its
// lines then come out as those writes would add them. Values hold no line break.
void WriteEntries(const ProfileFile& file, const std::string& section,
                  std::span<const ProfileEntry> entries, bool sectionExists);

// Writes, in order, each entry whose key is missing or empty, and nothing else; entries
// present stay as the operator left them. One read of the section answers every check.
void WriteMissingEntries(const ProfileFile& file, const std::string& section,
                         std::span<const ProfileEntry> entries);

}  // namespace quillo

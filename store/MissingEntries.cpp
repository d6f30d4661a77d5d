#include "store/MissingEntries.h"

#include <vector>

#include "store/SectionReads.h"

namespace quillo {

void WriteEntries(const ProfileFile& file, const std::string& section,
                  std::span<const ProfileEntry> entries, bool sectionExists) {
    if (entries.empty()) return;
    if (!sectionExists) {
        file.WriteSection(section, entries);
        return;
    }
    for (const ProfileEntry& entry : entries) file.WriteString(section, entry.key, entry.value);
}

void WriteMissingEntries(const ProfileFile& file, const std::string& section,
                         std::span<const ProfileEntry> entries) {
    SectionReads reads(file.profiles);
    const ProfileFile present{reads, file.path};
    // Entries' keys are distinct, so no write changes whether another entry is missing.
    std::vector<ProfileEntry> missing;
    for (const ProfileEntry& entry : entries) {
        if (present.IsMissing(section, entry.key)) missing.push_back(entry);
    }
    if (missing.empty()) return;
    WriteEntries(file, section, missing, reads.HasSection(section, file.path));
}

}  // namespace quillo

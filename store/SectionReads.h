// Profile functions whose reads of single keys are answered from one read of the key's
// whole section, as kernel32 would answer each of them: a reader of many keys of a
// section makes one call where it made one a key (under Wine each call opens the file).
// What a line holds and what a read of it gives are platform/ProfileText.h's, the rules
// the simulated desktop's files follow too, so nothing about a value is decided twice.
// kernel32 is still asked itself where its answer would hang on where it cuts a value
// (one that fills the reader's buffer), and for the keys of a section too long for one
// read to be trusted. A write forgets what was read of its file. One thing a section's
// lines cannot show: a NUL byte inside a line ends the line there, so a value with a
// blank right before a NUL reads without that blank (no editor writes such a file).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "platform/ProfileFiles.h"

namespace quillo {

class SectionReads final : public ProfileFiles {
public:
    explicit SectionReads(ProfileFiles& profiles) : profiles_(profiles) {}

    std::uint32_t GetPrivateProfileStringA(const std::string& section, const std::string& key,
                                           const std::string& defaultValue, char* buffer,
                                           std::uint32_t size, const std::string& path) override;
    std::uint32_t GetPrivateProfileIntA(const std::string& section, const std::string& key,
                                        int defaultValue, const std::string& path) override;
    bool WritePrivateProfileStringA(const std::string& section, const std::string& key,
                                    const std::string& value, const std::string& path) override;
    std::uint32_t GetPrivateProfileSectionA(const std::string& section, char* buffer,
                                            std::uint32_t size, const std::string& path) override;
    std::uint32_t GetPrivateProfileSectionNamesA(char* buffer, std::uint32_t size,
                                                 const std::string& path) override;
    bool WritePrivateProfileSectionA(const std::string& section, const std::string& lines,
                                     const std::string& path) override;

    // Whether the file has the section, with keys or without: its lines say so when it
    // has any, else the file's section names do (one more call). Names too many to read
    // whole count as having it.
    bool HasSection(const std::string& section, const std::string& path);

private:
    struct Section {
        std::string lines;  // as GetPrivateProfileSectionA gives them
        bool whole = false;
    };
    const Section& SectionOf(const std::string& section, const std::string& path);
    void Forget(const std::string& path);

    ProfileFiles& profiles_;
    // By path, then section as the caller names it.
    std::map<std::pair<std::string, std::string>, Section> sections_;
};

}  // namespace quillo

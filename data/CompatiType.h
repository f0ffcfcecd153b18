#pragma once
// cCompatiType: a compatibility type, a name and its influence entries.
#include <string>

#include "data/Containers.h"
#include "data/Infl.h"
#include "data/Serial.h"
#include "data/VectorSerial.h"

class cCompatiType : public cSerial {
public:
    std::string m_strName;
    VECTOR_CLASS<cInfl> m_vInfl;  // a new type has none

    cCompatiType() { SetDefault(); }
    void SetDefault() { Init(); }
    int Serialize(int op, cSerial *other, HANDLE file, int version) override;
    // Both drop influence entries that name no existing type, so entries that
    // point at a deleted type vanish the next time the table is read or saved.
    void Read(HANDLE file) override;
    int Write(HANDLE file) override;

    // Removes every entry whose type, taken unsigned, is not below typeCount.
    void CleanInfl(size_t typeCount);

    // While a guard lives, reads leave the clean-up to the caller. The
    // resource database's table load reads into a work copy whose size the
    // global table only takes afterwards; it cleans once the table is in place.
    class DeferCleanup {
    public:
        DeferCleanup() { ++s_nDeferCleanup; }
        ~DeferCleanup() { --s_nDeferCleanup; }
        DeferCleanup(const DeferCleanup &) = delete;
        DeferCleanup &operator=(const DeferCleanup &) = delete;
    };

private:
    static int s_nDeferCleanup;
};

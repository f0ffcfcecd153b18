#pragma once
// Builders of the item texts that fill combo boxes and lists: one text per
// record ("001 name"), the symbol-image cell numbers. The caller hands the
// result to a combo or list control.
#include <string>

#include "data/Containers.h"
#include "data/Formatting.h"
#include "data/Strings.h"
#include "framework/Dib.h"

// One item per record from index start to the end: firstText for the first
// one when given, otherwise the record's name, with bNumbered first its
// number (index + base, at least digits digits with leading zeros) and a
// blank.
template <class T>
void FillNumberedNamesFrom(VECTOR_CLASS<std::string> &out, const VECTOR_CLASS<T> &records,
                           const char *firstText, int start, int bNumbered, int digits, int base)
{
    out.clear();
    for (int i = start < 0 ? 0 : start; i < records.Count(); ++i) {
        if (i == start && firstText) {
            out.push_back(firstText);
            continue;
        }
        std::string item;
        if (bNumbered) {
            std::string number;
            IntToStrZeroPad(number, i + base, digits);
            StrFormat(item, "%s %s", number.c_str(), records[i].m_strName.c_str());
        } else {
            StrFormat(item, "%s", records[i].m_strName.c_str());
        }
        out.push_back(item);
    }
}

// The names of a table whose record 0 is its empty entry: from record 1,
// numbered with three digits from 001.
template <class T>
void FillNumberedNames(VECTOR_CLASS<std::string> &out, const VECTOR_CLASS<T> &records)
{
    FillNumberedNamesFrom(out, records, nullptr, 1, 1, 3, 0);
}

// The symbol numbers (FillNumberList) come with the symbol sheet.
#include "framework/SymbolSheet.h"

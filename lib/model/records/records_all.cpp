#include "records_all.h"

std::span<const TTableDefFunc> AllRecordDefs()
{
#define VREK_DEF_ENTRY(T) &T::Def,
    static constexpr TTableDefFunc Defs[] = {VREK_ALL_RECORDS(VREK_DEF_ENTRY)};
#undef VREK_DEF_ENTRY
    return Defs;
}

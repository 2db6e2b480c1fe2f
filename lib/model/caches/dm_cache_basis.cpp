#include "dm_cache_basis.h"

#include "query_x.h"

#include <algorithm>

void TDCacheBasis::LoadFromQuery(TQueryX& Query)
{
    Query.Open();
    QStringList lines;
    lines.reserve(std::max(Query.RecordCount(), 0));
    for (; !Query.Eof(); Query.Next())
        lines << Query.LoadLine(Query.FieldCount(), u'\t');
    Query.Close();
    Query.UnPrepare();
    Liste = std::move(lines);
}

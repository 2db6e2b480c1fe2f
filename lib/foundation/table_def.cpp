#include "table_def.h"

#include <QByteArray>

#include <deque>
#include <map>
#include <memory>
#include <mutex>

namespace {

// The flat column list of one table, with the prefixed copies of embedded columns.
struct TFlatColumns {
    std::vector<const TColumnDef*> Columns;
    std::deque<TColumnDef> Renamed;
    std::deque<QByteArray> Names;
};

void AppendColumns(const TTableDef& Table, const QByteArray& Prefix, const QByteArray& Last, TFlatColumns& Flat)
{
    for (const TColumnDef& c : Table.Columns) {
        if (c.Kind == TColumnKind::Record && (c.Flags & cfEmbedded) != 0 && c.Nested != nullptr) {
            const QByteArray text = c.ColumnName ? QByteArray(c.ColumnName) : QByteArray();
            const int colon = text.indexOf(':');
            AppendColumns(c.Nested(), Prefix + (colon < 0 ? text : text.left(colon)),
                          colon < 0 ? QByteArray() : text.mid(colon + 1), Flat);
            continue;
        }
        if (!c.IsColumn())
            continue;
        if (Prefix.isEmpty()) {
            Flat.Columns.push_back(&c);
        } else {
            Flat.Names.push_back(Prefix + c.Column().toLatin1());
            Flat.Renamed.push_back(c);
            Flat.Renamed.back().ColumnName = Flat.Names.back().constData();
            Flat.Columns.push_back(&Flat.Renamed.back());
        }
        if (!Last.isEmpty() && c.Column().toLatin1() == Last)
            break;
    }
}

}  // namespace

std::vector<const TColumnDef*> TableColumns(const TTableDef& Table)
{
    static std::mutex lock;
    static std::map<const TTableDef*, std::unique_ptr<TFlatColumns>> tables;
    const std::lock_guard guard(lock);
    std::unique_ptr<TFlatColumns>& flat = tables[&Table];
    if (!flat) {
        flat = std::make_unique<TFlatColumns>();
        AppendColumns(Table, QByteArray(), QByteArray(), *flat);
    }
    return flat->Columns;
}

const TColumnDef* TTableDef::IdentityColumn() const
{
    for (const TColumnDef* c : TableColumns(*this))
        if (c->IsIdentity())
            return c;
    return nullptr;
}

#include "catalogue_references.h"

#include "conversions.h"
#include "query_x.h"

#include <QHash>

namespace {

int ScalarCount(TQueryX& q, const QString& SQL)
{
    q.SQL() = QStringList{SQL};
    q.Open();
    const int count = q.Eof() ? 0 : q.Fields()[0].AsInteger();
    q.Close();
    q.UnPrepare();
    return count;
}

}  // namespace

int CountCylinderReferences(TQueryX& Query, const QString& Column, const QString& Key)
{
    return ScalarCount(Query, u"select count(*) from Behaelter where "_qs + Column + u" = "_qs + Key + u" and "_qs
                                  + Query.NullTo0(QStringLiteral("SENDE")) + u" = 0"_qs);
}

int CountAccessoryReferences(TQueryX& Query, const QString& Column, const QString& Key, TCategoryFlagRule Rule,
                             const QString& FlagColumn, std::int32_t Category)
{
    QString where = u" from BehZubehoer where "_qs + Column + u" = "_qs + Key;
    if (Category != 0)
        where += u" and bz_Kategorie = "_qs + QString::number(Category);
    if (Rule == TCategoryFlagRule::Any)
        return ScalarCount(Query, u"select count(*)"_qs + where);
    // The flags of the categories: the first row of each category number counts.
    QHash<std::int32_t, bool> flagSet;
    Query.SQL() = QStringList{u"select KeyWert, "_qs + FlagColumn + u" from stammsub where TabID = 36"_qs};
    Query.Open();
    while (!Query.Eof()) {
        const std::int32_t category = Query.Fields()[0].AsInteger();
        if (!flagSet.contains(category))
            flagSet.insert(category, atoi(Query.Fields()[1].AsString()) != 0);
        Query.Next();
    }
    Query.Close();
    int count = 0;
    Query.SQL() = QStringList{u"select bz_Kategorie, count(*)"_qs + where + u" group by bz_Kategorie"_qs};
    Query.Open();
    while (!Query.Eof()) {
        const bool set = flagSet.value(Query.Fields()[0].AsInteger(), false);
        if (set == (Rule == TCategoryFlagRule::FlagNotZero))
            count += Query.Fields()[1].AsInteger();
        Query.Next();
    }
    Query.Close();
    Query.UnPrepare();
    return count;
}

std::optional<QString> CatalogueListLine(int Mode, const QString& Key, const QString& Description,
                                         std::int32_t Register, bool Inactive)
{
    switch (Mode) {
    case 0:
        return Description;
    case 1:
        return Key + u' ' + Description;
    case 2:
        return Key + u'\t' + Description + u'\t' + QString::number(Register) + u'\t' + (Inactive ? u'1' : u'0')
             + u'\t';
    default:
        return std::nullopt;
    }
}

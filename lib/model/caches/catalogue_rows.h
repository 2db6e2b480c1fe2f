#ifndef MODEL_CACHES_CATALOGUE_ROWS_H
#define MODEL_CACHES_CATALOGUE_ROWS_H

#include <QMutex>
#include <QMutexLocker>
#include <QString>

#include <cstdint>

// The keys of the rows of one material group as one text, each followed by ";", in row
// order; the answer for the last group asked is kept until the rows are loaded again.
class TMaterialRange {
public:
    // Group 0 gives the empty text. GroupOf and KeyOf read a row's group and key text.
    template <class TItems, class FGroup, class FKey>
    QString Get(std::int32_t MatGruppe, const TItems& Items, FGroup&& GroupOf, FKey&& KeyOf)
    {
        if (MatGruppe == 0)
            return QString();
        QMutexLocker l(&FLock);
        if (MatGruppe == LastMatGruppeRange)
            return LastRange;
        QString range;
        for (const auto& r : Items)
            if (GroupOf(r) == MatGruppe)
                range += KeyOf(r) + u';';
        LastMatGruppeRange = MatGruppe;
        LastRange = range;
        return range;
    }
    // After a load: the next request walks the new rows.
    void Forget()
    {
        QMutexLocker l(&FLock);
        LastMatGruppeRange = 0;
        LastRange.clear();
    }

private:
    QMutex FLock;
    std::int32_t LastMatGruppeRange = 0;
    QString LastRange;
};

#endif

#ifndef MODEL_CACHES_CACHE_GAS_KOMPONENTE_H
#define MODEL_CACHES_CACHE_GAS_KOMPONENTE_H

#include "dm_cache.h"

#include "records/records_gas.h"

#include <QHash>

class QTextStream;
struct TCatalogueColumn;

// The components of the gas mixtures (table GASKOMPONENTE), all of them, in memory: the
// component list of one gas code in filling order, inserts and deletes, print variables.
class TDCacheGasKomponente : public TDCache {
public:
    TDCacheGasKomponente(TDDBBase& DBBase, TTabChangeRegistry& Registry);

    static const std::vector<TCatalogueColumn>& Columns();
    TGASKOMPONENTE GetGasKomponenteSQL(const TQueryX& _qSQL) const;
    // The components from filling place 1 upwards; empty when the code has none at place 1.
    void LadeKompoListe(TArrayGasKomponente& KoListe, const QString& GasNum);
    void InsertGASKOMPONENTE(const TGASKOMPONENTE& _Satz);
    // Deletes every component of the gas code.
    void DeleteGASKOMPONENTE(const QString& _Gasart);
    // The print variables of the component as lines "name<suffix>=value".
    static void WriteGasKomponenteToFTX(QTextStream& _File, const QString& _Suffix, const TGASKOMPONENTE& _GasKompo);

protected:
    void CreateSelectType(QStringList& SQL) override;
    void CreateSelectSort(QStringList& SQL) override;
    void PrepareCache() override;
    void LoadFromQuery(TQueryX& Query) override;
    void ClearCache() override;
    int GetCacheCount() const override { return VList.Count(); }

private:
    TArrayGasKomponente VList;
    QHash<QString, TArrayGasKomponente> VByGas;  // the list of each gas code as LadeKompoListe gives it
};

#endif

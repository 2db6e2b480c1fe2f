#include "records_cylinder_note.h"

#include "record_keys.h"

VREK_DEFINE_DEF(TCylinderNote, TCylinderNote_FIELDS, "CylinderNote")
VREK_DEFINE_COMMON_OPS(TCylinderNote)

VREK_DEFINE_DEF(TCylinderNoteEvent, TCylinderNoteEvent_FIELDS, nullptr)
VREK_DEFINE_COMMON_OPS(TCylinderNoteEvent)

VREK_DEFINE_DEF(TBundleChangeDetail, TBundleChangeDetail_FIELDS, "BundleChangeDetail")
VREK_DEFINE_COMMON_OPS(TBundleChangeDetail)

VREK_DEFINE_DEF(TBundlePassport, TBundlePassport_FIELDS, "BundlePassport")
VREK_DEFINE_COMMON_OPS(TBundlePassport)

VREK_DEFINE_DEF(TAccManuKey, TAccManuKey_FIELDS, nullptr)
VREK_DEFINE_INIT(TAccManuKey)
VREK_DEFINE_CLEARSTRING(TAccManuKey)
VREK_DEFINE_COMPARE(TAccManuKey)

bool TAccManuKey::CompletelyDefined() const
{
    return (!ManuDate.Content().isEmpty() || !AccType.Content().isEmpty()) && !Manufacturer.Content().isEmpty()
        && !ManuNo.Content().isEmpty();
}

QString TAccManuKey::ToString() const
{
    return ManuDate + QStringLiteral("-") + Manufacturer + QStringLiteral("-") + ManuNo;
}

VREK_DEFINE_DEF(TAccHerstNr, TAccHerstNr_FIELDS, nullptr)
VREK_DEFINE_COMMON_OPS(TAccHerstNr)

VREK_DEFINE_DEF(TNIArtikelAutoShipment, TNIArtikelAutoShipment_FIELDS, "NIArtikelAutoShipment")
VREK_DEFINE_COMMON_OPS(TNIArtikelAutoShipment)

VREK_DEFINE_DEF(TBehaelterANDStatus, TBehaelterANDStatus_FIELDS, nullptr)
VREK_DEFINE_COMMON_OPS(TBehaelterANDStatus)

int CmpNIArtikelAutoShip(const TNIArtikelAutoShipment& _a, const TNIArtikelAutoShipment& _b)
{
    return CmpKeyText(_a.nas_ArticleNo, _b.nas_ArticleNo);
}

void TArrayNIArtikelAutoShipment::SortByArticleNo()
{
    SortWith(CmpNIArtikelAutoShip);
}

TNIArtikelAutoShipment TArrayNIArtikelAutoShipment::FindFirstForArticle(const QString& _ArticleNo, int& _Idx) const
{
    TNIArtikelAutoShipment probe = Probe();
    probe.nas_ArticleNo = _ArticleNo;  // searched with the cut number
    _Idx = IndexOf(probe, CmpNIArtikelAutoShip);
    return ItemOrEmpty(_Idx);
}

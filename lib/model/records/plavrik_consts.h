#ifndef MODEL_RECORDS_PLAVRIK_CONSTS_H
#define MODEL_RECORDS_PLAVRIK_CONSTS_H

#include <QString>

#include <cstdint>

// Codes shared by all programs: the cylinder status letters, the direction texts and
// the common enumerations.

enum TPrePostFillMode { NO_PREPOST, PREFILL, POSTFILL };
enum TBIDAfterTempTagResult { BID_OK, BID_SCANNEW, BID_REPRINTCURRENT, BID_GENERATEANDPRINT };
enum TFillCheck { FC_NOT_REQUIRED, FC_REQUIRED, FC_ENHANCED };
enum TBatchLabelPrintStep { blp_PostFill, blp_PreFill };
enum TERPSystem { ERP_PEMVAR, ERP_WURTEL, ERP_KT, ERP_RUXEL };
enum TBehTriggerType { TTYPE_BEHAELTER, TTYPE_PALETTE };
enum TProcessType { PT_ALL, PT_BASEDATA, PT_MOVEMENT, PT_BATCH };
enum TCheckBehTestMode { CBTM_ALL, CBTM_ONLYCYL };
enum TCTSResult { CTS_OK, CTS_WARNING, CTS_ERROR, CTS_HARDERROR };
enum TUnitType { umOther, umWeight, umPressure, umLength, umVolume };
enum TDirection { DIR_IN, DIR_OUT };

// A set of TProcessType, one bit per member.
struct TProcessTypes {
    std::uint8_t Bits = 0;

    bool Contains(TProcessType _Type) const { return (Bits & Mask(_Type)) != 0; }
    void Include(TProcessType _Type) { Bits = static_cast<std::uint8_t>(Bits | Mask(_Type)); }
    void Exclude(TProcessType _Type) { Bits = static_cast<std::uint8_t>(Bits & ~Mask(_Type)); }
    bool IsEmpty() const { return Bits == 0; }
    friend bool operator==(const TProcessTypes&, const TProcessTypes&) = default;

private:
    static std::uint8_t Mask(TProcessType _Type) { return static_cast<std::uint8_t>(1u << static_cast<unsigned>(_Type)); }
};

// The status letters of a cylinder, in the order of their texts.
inline const QString& StatKZLetters()
{
    static const QString letters = QStringLiteral(" XUYRSC");
    return letters;
}

// The status text of a status letter: an empty text gives the first ("Checked"), a text
// whose first character is no status letter gives an empty text.
QString StatKZToStr(const QString& _StatKZ);

// False when the text, upper-cased, is "IN"; true for every other text.
bool StringToDirection(const QString& _Text);
QString DirectionToString(bool _Out);

#endif

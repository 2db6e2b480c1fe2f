#ifndef MODEL_RECORDS_TYP_STR_H
#define MODEL_RECORDS_TYP_STR_H

#include "date_time.h"
#include "plavrik_consts.h"
#include "record_enums.h"
#include "string_types.h"

#include <QString>

#include <cstdint>

// Texts of enumerations, retest dates and barcode identifiers, and back. The texts of the
// type definitions come from the message catalogue (group 4) when they are asked for, the
// others are common data-module messages; without a catalogue they are English.

// "Pal. stripped", "Pal. open", "Pal. closed" (short: "stripped", "open", "closed").
QString PalStatusToString(TPalStatus _Status, bool _Short);
// A date as "YYYYMM"; empty for 0 and for a value that is no date.
TString6 FormatPruefdatum(TDateTime _Date);
// The first day of the month of a "YYYYMM" text; 0 for a shorter text or an invalid month.
TDateTime UnFormatPruefdatum(const TString6& _Date);
// The key itself, or "H" when it is empty.
QString DisplayMethodKey(const QString& _Key);
QString TArtikelTypToStr(TArtikelTyp _Typ);
// "F", "E", "B", "RENT", "S" (exact); every other text gives AT_HARDWARE.
TArtikelTyp StrToTArtikelTyp(const QString& _Str);
// "YYYYMMDDhhnnss"; empty for 0.
QString DefaultDateToStr(TDateTime _Date);
TDateTime StrToDefaultDate(const QString& _Str);
// "97" and the id right-aligned in ten places with leading zeros.
QString GenBIDAusFlaID(std::int32_t _FlaID);
QString MEGroupToStr(TUnitType _Type);
QString QCheckStatusToStr(std::int32_t _Status);
QString KindFillingApproveToStr(std::int32_t _Kind);
QString TypeOfBatchCreation2Str(std::int32_t _Type);
QString FillCheckToStr(TFillCheck _FillCheck);
// 0 "Filling", 1 "Prefill", 2 "Postfill", 3 "Fillcheck".
QString FCSProcessToStr(std::int32_t _Process);

// Further texts of the type definitions.
QString LimitKindDescription(std::int32_t _Kind);      // limit kinds 5 to 8, else empty
QString AnaTestFrequencyText(const QString& _Letter);  // "C", "R", "L", "D", "A", else empty
QString TypeTextNA();
QString TypeTextFullConfirmed();
QString TypeTextEmptyConfirmed();
QString TypeTextNoValidBatchNo();
// Registers the type definitions' texts with the catalogue: the comment "typedefinition"
// of group 4, then every text of this unit and the cylinder status texts.
void TranslateTypeTexts();

#endif

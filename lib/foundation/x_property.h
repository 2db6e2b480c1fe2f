#ifndef FOUNDATION_X_PROPERTY_H
#define FOUNDATION_X_PROPERTY_H

#include <QObject>
#include <QString>
#include <QVariant>

// Reading and writing the Qt properties (Q_PROPERTY) of an object by name, with the
// conversions that imports and print variables expect. Names are found without regard to case.
//
// Qt reports a property of an alias type by the underlying type (a TDateTime property as
// double). A class names the declared type of such a property in a class info entry named
// after the property:
//     Q_PROPERTY(TDateTime NEXTPRDAT MEMBER FNEXTPRDAT)
//     Q_CLASSINFO("NEXTPRDAT", "TDateTime")

// Reads the property PropName of Instance into Value; Value stays as it is when there is no
// such property. Enumerations and bool give their ordinal (as 64-bit integer) or, AsText, their
// name ("True"/"False"); a TDateTimeEx gives its local value as day number or, AsText, its
// local text; a TString<n> gives its text; any other type its value or, AsText, its text
// (numbers with the program's decimal separator, a TDateTime as its display text).
void GetXPropValue(const QObject* Instance, const QString& PropName, bool AsText, QVariant& Value);

// Writes Value into the property PropName of Instance, converted by the property's type;
// false when there is no such property, true otherwise, also when the value was not usable
// and the property stayed as it was. Throws EConvertError when a TDateTimeEx property gets a
// text that is no date-time.
bool SetXPropValue(QObject* Instance, const QString& PropName, const QVariant& Value);

#endif

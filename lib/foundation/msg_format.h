#ifndef FOUNDATION_MSG_FORMAT_H
#define FOUNDATION_MSG_FORMAT_H

#include <QString>
#include <QStringList>

// Formats a message text with its arguments. The directives are those the message files
// have always used: "%" [index ":"] ["-"] [width] ["." precision] type, with the types
// d (integer), u (unsigned), x (hexadecimal), s (text), f (fixed), n (fixed with thousand
// separators), e (scientific) and g (general); "*" as width or precision takes the next
// argument; "%%" is a percent sign. The arguments are texts: a numeric directive needs an
// argument that reads as a number ("." or the program's decimal separator). Numbers are
// written with the program's format settings.
// A directive that is malformed, names a missing argument or does not fit its argument
// throws EConvertError; the text is never handed to a printf-style routine.
QString FormatMsgText(const QString& Format, const QStringList& Args);

#endif

#include "password_hash.h"

#include "exceptions.h"

#include <sodium.h>

using namespace Qt::Literals::StringLiterals;

namespace {

void InitSodium()
{
    if (sodium_init() < 0)
        throw Exception(u"The password hash library cannot be used"_s);
}

}  // namespace

QString HashUserPassword(const QString& Password)
{
    InitSodium();
    QByteArray utf8 = Password.toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    const int rc = crypto_pwhash_str(hash, utf8.constData(), static_cast<unsigned long long>(utf8.size()),
                                     crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE);
    sodium_memzero(utf8.data(), static_cast<size_t>(utf8.size()));
    if (rc != 0)
        throw Exception(u"The password hash could not be made (out of memory)"_s);
    return QString::fromLatin1(hash);
}

bool VerifyUserPassword(const QString& Hash, const QString& Password)
{
    InitSodium();
    const QByteArray hash = Hash.toLatin1();
    if (hash.size() >= static_cast<qsizetype>(crypto_pwhash_STRBYTES))
        return false;
    QByteArray utf8 = Password.toUtf8();
    const bool ok = crypto_pwhash_str_verify(hash.constData(), utf8.constData(),
                                             static_cast<unsigned long long>(utf8.size())) == 0;
    sodium_memzero(utf8.data(), static_cast<size_t>(utf8.size()));
    return ok;
}

/*
 * Turns the administrator's URL into a ServerAddress, or throws a TrivoloError that says what is
 * wrong with it. parseServerAddress reads the URL's own parts first, lets the query's items
 * replace some of them, and checks names and port only after that, so that the checks see the
 * values it returns. shownServerAddress makes text for display: the parsed address in short form
 * where parsing succeeds, otherwise the given text with passwords taken out, since holding a
 * password is itself a reason for refusal.
 */
#include "server/ServerAddress.h"

#include "util/TrivoloError.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>

namespace {

TrivoloError addressError(const QString& why)
{
    //: %1 says what is wrong with the address
    return TrivoloError(QCoreApplication::translate(
        "ServerAddress", "The results server's address in the administrator's file is not usable: %1")
                            .arg(why));
}

// A user or database name goes into the client library's connection string
// quoted by the driver; still, nothing in it may end one word and start
// another.
bool plainWord(const QString& text)
{
    // An empty text passes; parseServerAddress refuses an empty host, database or user before it
    // asks this.
    for (const QChar c : text) {
        if (c.isSpace() || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

} // namespace

QString ServerAddress::displayName() const
{
    // The user and the SSL settings are left out: "db:5432/quiz".
    return host + u':' + QString::number(port) + u'/' + database;
}

ServerAddress parseServerAddress(const QString& url)
{
    const QUrl parsed(url.trimmed(), QUrl::StrictMode);
    if (!parsed.isValid()
        || (parsed.scheme() != QLatin1String("postgresql") && parsed.scheme() != QLatin1String("postgres")))
        throw addressError(
            QCoreApplication::translate("ServerAddress", "write it as postgresql://host:port/database?user=name"));
    QUrlQuery query(parsed);
    // Checked before the items are read, so that a password gets this advice and not the message
    // for an unknown setting.
    if (!parsed.password().isEmpty() || query.hasQueryItem(QStringLiteral("password")))
        throw addressError(QCoreApplication::translate("ServerAddress",
            "it holds a password. Take the password out of the address and put it "
            "in ~/.pgpass (or the file PGPASSFILE names) of each machine's user"));

    ServerAddress address;
    address.host = parsed.host();
    address.port = parsed.port(5432);
    // The path keeps its leading slash, which mid(1) drops: "/quiz" gives "quiz", and no path
    // gives an empty name, refused below.
    address.database = parsed.path(QUrl::FullyDecoded).mid(1);
    address.user = parsed.userName(QUrl::FullyDecoded);
    const auto items = query.queryItems(QUrl::FullyDecoded);
    // Items apply in their order, so the last of a repeated key counts. "//one@db/quiz?user=two"
    // gives the user two, and an empty "user=" clears the name and is refused below.
    for (const auto& [key, value] : items) {
        if (key == QLatin1String("user")) {
            address.user = value;
        } else if (key == QLatin1String("host")) {
            // A folder of the server's Unix socket, or a host name.
            address.host = value;
        } else if (key == QLatin1String("sslmode")) {
            static const QStringList modes
                = { QStringLiteral("disable"), QStringLiteral("allow"), QStringLiteral("prefer"),
                      QStringLiteral("require"), QStringLiteral("verify-ca"), QStringLiteral("verify-full") };
            if (!modes.contains(value))
                throw addressError(QCoreApplication::translate("ServerAddress", "sslmode must be one of %1")
                                       .arg(modes.join(QStringLiteral(", "))));
            address.sslMode = value;
        } else if (key == QLatin1String("sslrootcert")) {
            if (value.isEmpty())
                throw addressError(
                    QCoreApplication::translate("ServerAddress", "sslrootcert must name a file of root certificates"));
            address.sslRootCert = value;
        } else {
            // Names the key alone; its value stays out of the message.
            throw addressError(
                QCoreApplication::translate("ServerAddress", "it has a setting this program does not know: %1")
                    .arg(key));
        }
    }
    if (address.host.isEmpty())
        throw addressError(QCoreApplication::translate("ServerAddress", "it names no server"));
    // A path of two parts, such as "/quiz/old", still holds a slash here and is refused too.
    if (address.database.isEmpty() || address.database.contains(u'/'))
        throw addressError(
            QCoreApplication::translate("ServerAddress", "it names no database (postgresql://host:port/database)"));
    if (address.user.isEmpty())
        throw addressError(QCoreApplication::translate("ServerAddress", "it names no user (?user=name)"));
    // Qt separates a connection's options with ";", so one inside the certificate's path could end
    // that option early.
    if (!plainWord(address.host) || !plainWord(address.database) || !plainWord(address.user)
        || !plainWord(address.sslRootCert) || address.sslRootCert.contains(u';'))
        throw addressError(
            QCoreApplication::translate("ServerAddress", "a name in it holds spaces or control characters"));
    if (address.port < 1 || address.port > 65535)
        throw addressError(QCoreApplication::translate("ServerAddress", "its port is out of range"));
    return address;
}

QString shownServerAddress(const QString& url)
{
    // A refused address is no error here; it goes on to the clean-up below.
    try {
        return parseServerAddress(url).displayName();
    } catch (const TrivoloError&) {
    }
    QUrl parsed(url.trimmed(), QUrl::TolerantMode);
    QString shown;
    if (parsed.isValid()) {
        parsed.setPassword({});
        QUrlQuery query(parsed);
        query.removeAllQueryItems(QStringLiteral("password"));
        parsed.setQuery(query);
        shown = parsed.toString(QUrl::RemovePassword);
    }
    // What QUrl could not take apart loses anything that reads as a password:
    // a value after "password=", the part between "//name:" and "@".
    static const QRegularExpression keyword(
        QStringLiteral("(password\\s*=\\s*)[^&;\\s]*"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression userInfo(QStringLiteral("(//[^/:@\\s]*):[^@/\\s]*@"));
    if (shown.isEmpty())
        shown = url.trimmed();
    // Runs on QUrl's text and on the raw text alike: "password=abc&x=1" becomes "password=&x=1",
    // and "//one:abc@db" becomes "//one@db".
    return shown.replace(keyword, QStringLiteral("\\1")).replace(userInfo, QStringLiteral("\\1@"));
}

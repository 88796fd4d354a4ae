#include "app/logmasking.h"

#include <QRegularExpression>

QString maskStreamUrl(const QString& url)
{
    static const QString kMask = QStringLiteral("***");

    // Split off query and fragment so the path rule only looks at the path.
    const qsizetype tailAt = url.indexOf(QRegularExpression(QStringLiteral("[?#]")));
    QString head = tailAt < 0 ? url : url.left(tailAt);
    const QString tail = tailAt < 0 ? QString() : url.mid(tailAt);

    // scheme://user:password@host
    static const QRegularExpression userInfo(
        QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*://[^/@:]*):[^/]*@"));
    const auto info = userInfo.match(head);
    if (info.hasMatch())
        head = info.captured(1) + u':' + kMask + u'@' + head.mid(info.capturedEnd());

    // .../live/<user>/<password>/<file>; everything between the user and the file is the
    // password, which may itself hold a "/".
    static const QRegularExpression pathForm(
        QStringLiteral("(/(?:live|movie|series)/[^/]+/).+(?=/[^/]*$)"),
        QRegularExpression::CaseInsensitiveOption);
    const auto path = pathForm.match(head);
    if (path.hasMatch())
        head = head.left(path.capturedStart()) + path.captured(1) + kMask +
               head.mid(path.capturedEnd());

    // .../timeshift/<user>/<password>/<minutes>/<start>/<file>: the archive form of the same.
    static const QRegularExpression archiveForm(
        QStringLiteral("(/timeshift/[^/]+/).+(?=/[^/]+/[^/]+/[^/]*$)"),
        QRegularExpression::CaseInsensitiveOption);
    const auto archive = archiveForm.match(head);
    if (archive.hasMatch())
        head = head.left(archive.capturedStart()) + archive.captured(1) + kMask +
               head.mid(archive.capturedEnd());

    // ?username=...&password=...
    static const QRegularExpression queryItem(QStringLiteral("([?&]password=)[^&#]*"),
                                              QRegularExpression::CaseInsensitiveOption);
    const qsizetype fragmentAt = tail.indexOf(u'#');
    QString query = fragmentAt < 0 ? tail : tail.left(fragmentAt);
    const QString fragment = fragmentAt < 0 ? QString() : tail.mid(fragmentAt);
    query.replace(queryItem, QStringLiteral("\\1***"));

    return head + query + fragment;
}

QString maskStreamUrlsIn(const QString& text)
{
    static const QRegularExpression address(QStringLiteral("[A-Za-z][A-Za-z0-9+.-]*://\\S+"));
    QString out;
    qsizetype done = 0;
    for (auto it = address.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        out += QStringView(text).mid(done, match.capturedStart() - done);
        out += maskStreamUrl(match.captured());
        done = match.capturedEnd();
    }
    return out + QStringView(text).mid(done);
}

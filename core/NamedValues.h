#pragma once

#include <QCoreApplication>
#include <QString>

// The values of an enumeration with the names they are stored and typed as, and their captions
// (marked with QT_TRANSLATE_NOOP, shown translated in the context given).
template <class E> struct NamedValue {
    E value;
    const char* name;
    const char* caption;
};

template <class E, std::size_t N> QString NameOf(const NamedValue<E> (&values)[N], E value) {
    for (const NamedValue<E>& v : values)
        if (v.value == value)
            return QString::fromLatin1(v.name);
    return {};
}

// False for a name that is none of the values'.
template <class E, std::size_t N> bool ValueOf(const NamedValue<E> (&values)[N], const QString& name, E* value) {
    for (const NamedValue<E>& v : values)
        if (name == QLatin1String(v.name)) {
            *value = v.value;
            return true;
        }
    return false;
}

template <class E, std::size_t N> QString CaptionOf(const NamedValue<E> (&values)[N], E value, const char* context) {
    for (const NamedValue<E>& v : values)
        if (v.value == value)
            return QCoreApplication::translate(context, v.caption);
    return {};
}

// A colour as four components, each 0 to 1. In preferences and property
// lists it is an array of four reals: red, green, blue, alpha.
#pragma once

#include <QStringList>
#include <QVariant>
#include <QVariantList>

struct NColor {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 0;

    friend bool operator==(NColor const&, NColor const&) = default;

    QVariant ToVariant() const { return QVariantList{red, green, blue, alpha}; }

    // True when the value is four numbers from 0 to 1 (numbers stored as text count).
    static bool FromVariant(QVariant const& value, NColor& color) {
        QVariantList items;
        if (value.typeId() == QMetaType::QVariantList) {
            items = value.toList();
        } else if (value.typeId() == QMetaType::QStringList) {
            for (QString const& text : value.toStringList()) items.append(text);
        } else {
            return false;
        }
        if (items.size() != 4) {
            return false;
        }
        double parts[4];
        for (int i = 0; i < 4; ++i) {
            QMetaType::Type const type = static_cast<QMetaType::Type>(items[i].typeId());
            if (type == QMetaType::Bool || !(items[i].canConvert<double>())) {
                return false;
            }
            bool ok = false;
            parts[i] = items[i].toDouble(&ok);
            if (!ok || !(parts[i] >= 0.0 && parts[i] <= 1.0)) {
                return false;
            }
        }
        color = {parts[0], parts[1], parts[2], parts[3]};
        return true;
    }
};

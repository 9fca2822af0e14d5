#include "app/grid/celltextvalidator.h"

#include "units/decimalseparator.h"

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Digits with at most one decimal separator; the sign, when allowed, only in front.
bool isNumberShape(const QString &text, bool allowSign, bool allowSeparator)
{
    const QChar separator = decimalSeparator();
    bool separatorSeen = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (isAsciiDigit(c))
            continue;
        if (allowSign && i == 0 && c == QLatin1Char('-'))
            continue;
        if (allowSeparator && !separatorSeen && c == separator) {
            separatorSeen = true;
            continue;
        }
        return false;
    }
    return true;
}

} // namespace

bool textFitsEditor(CellEditorKind kind, const QString &text)
{
    switch (kind) {
    case CellEditorKind::Decimal:
        return isNumberShape(text, true, true);
    case CellEditorKind::PositiveDecimal:
        return isNumberShape(text, false, true);
    case CellEditorKind::PositiveWholeNumber:
        return isNumberShape(text, false, false);
    case CellEditorKind::None:
    case CellEditorKind::Text:
    case CellEditorKind::PickList:
    case CellEditorKind::CheckBox:
        break;
    }
    return true;
}

CellTextValidator::CellTextValidator(CellEditorKind kind, int maxLength, QString originalText,
                                     QObject *parent)
    : QValidator(parent), m_kind(kind), m_maxLength(maxLength),
      m_originalText(std::move(originalText))
{}

QValidator::State CellTextValidator::validate(QString &input, int &) const
{
    if (input == m_originalText)
        return Acceptable;
    // A period or comma typed or pasted into a number cell is the decimal separator.
    if (m_kind == CellEditorKind::Decimal || m_kind == CellEditorKind::PositiveDecimal) {
        for (QChar &c : input)
            c = asDecimalSeparator(c);
        if (input == m_originalText)
            return Acceptable;
    }
    if (m_maxLength > 0 && input.size() > m_maxLength)
        return Invalid;
    return textFitsEditor(m_kind, input) ? Acceptable : Invalid;
}

/*
 * Checks the text typed or pasted into a grid cell's editor. textFitsEditor maps each typing kind
 * to a number shape. validate first lets the original text through. In decimal cells it then turns
 * periods and commas into the decimal separator, and applies the length, the shape and the cell's
 * own check in that order.
 */
#include "app/grid/celltextvalidator.h"

#include "numbers/decimalseparator.h"
#include "numbers/numbershape.h"

bool textFitsEditor(CellEditorKind kind, const QString &text)
{
    switch (kind) {
    case CellEditorKind::Decimal:
        return fitsNumberShape(text, NumberShape::SignedReal);
    case CellEditorKind::PositiveDecimal:
        return fitsNumberShape(text, NumberShape::UnsignedReal);
    case CellEditorKind::PositiveWholeNumber:
        return fitsNumberShape(text, NumberShape::UnsignedWhole);
    case CellEditorKind::None:
    case CellEditorKind::Text:
    case CellEditorKind::PickList:
    case CellEditorKind::CheckBox:
        break;
    }
    return true;
}

CellTextValidator::CellTextValidator(CellEditorKind kind, int maxLength, QString originalText,
                                     QObject *parent, TextCheck cellCheck)
    : QValidator(parent), m_kind(kind), m_maxLength(maxLength),
      m_originalText(std::move(originalText)), m_cellCheck(std::move(cellCheck))
{}

QValidator::State CellTextValidator::validate(QString &input, int &) const
{
    // Checked before any rewriting, so an unchanged placeholder passes even when it fits no number
    // shape.
    if (input == m_originalText)
        return Acceptable;
    // A period or comma typed or pasted into a number cell is the decimal separator.
    if (m_kind == CellEditorKind::Decimal || m_kind == CellEditorKind::PositiveDecimal) {
        for (QChar &c : input)
            c = asDecimalSeparator(c);
        // Rewritten separators may turn the input back into the original text.
        if (input == m_originalText)
            return Acceptable;
    }
    // A limit of zero or less means no limit; with 5, "123456" is Invalid.
    if (m_maxLength > 0 && input.size() > m_maxLength)
        return Invalid;
    if (!textFitsEditor(m_kind, input))
        return Invalid;
    // A validator given no cell check accepts whatever fits the kind.
    return !m_cellCheck || m_cellCheck(input) ? Acceptable : Invalid;
}

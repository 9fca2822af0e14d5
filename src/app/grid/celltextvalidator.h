#pragma once

#include "app/grid/celleditorkind.h"

#include <QValidator>

#include <functional>

// True when the text can stand in a cell whose editor is of the given kind: the
// characters the editor lets the operator type, in an order that could still become
// a number ("-" and "5." fit a decimal cell). Kinds without typing accept any text.
bool textFitsEditor(CellEditorKind kind, const QString &text);

// Keeps the in-place line editor of a cell to its kind and length, for typed and
// pasted text alike; in number cells a period or comma becomes the decimal separator. The text the
// cell held when editing began is always accepted, so a cell holding a placeholder such as "---"
// can be left unchanged with Enter. A text that fits the kind must also pass the cell's own
// check, when it has one.
class CellTextValidator : public QValidator
{
    Q_OBJECT

public:
    using TextCheck = std::function<bool(const QString &text)>;

    CellTextValidator(CellEditorKind kind, int maxLength, QString originalText,
                      QObject *parent = nullptr, TextCheck cellCheck = {});

    State validate(QString &input, int &pos) const override;

private:
    CellEditorKind m_kind;
    int m_maxLength;
    QString m_originalText;
    TextCheck m_cellCheck;
};

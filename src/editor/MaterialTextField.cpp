#include "editor/MaterialTextField.h"

#include <QKeyEvent>
#include <QStringList>
#include <algorithm>

#include "platform/TextCatalogue.h"
#include "widgets/FieldTip.h"
#include "widgets/InterfaceLanguage.h"

MaterialTextField::MaterialTextField(const QString& forbidden, QWidget* parent)
    : QLineEdit(parent), mForbidden(forbidden) {
  // textEdited comes with every change the user makes (typing, pasting,
  // dropping, undo) and never with text the program sets; it comes before
  // textChanged, so mLastText still holds the text before the change.
  connect(this, &QLineEdit::textEdited, this, [this] { CleanEdit(); });
  connect(this, &QLineEdit::textChanged, this, [this] { mLastText = text(); });
}

void MaterialTextField::CleanEdit() {
  // Only the part the change inserted is cleaned, found as what lies
  // between the text's unchanged beginning and end.
  const QString now = text();
  const QString& before = mLastText;
  qsizetype prefix = 0;
  const qsizetype shorter = std::min(now.size(), before.size());
  while (prefix < shorter && now[prefix] == before[prefix]) ++prefix;
  qsizetype suffix = 0;
  while (suffix < shorter - prefix && now[now.size() - 1 - suffix] == before[before.size() - 1 - suffix]) ++suffix;
  const QString inserted = now.mid(prefix, now.size() - prefix - suffix);
  const QString cleaned = Clean(inserted, mForbidden);
  if (cleaned == inserted) return;
  setText(now.left(prefix) + cleaned + now.right(suffix));
  setCursorPosition(int(prefix + cleaned.size()));
  // Line breaks and tabs become blanks; a character the field refuses
  // vanishes, and the user is told which ones a name cannot hold.
  if (std::any_of(inserted.begin(), inserted.end(), [this](QChar c) { return mForbidden.contains(c); })) {
    ShowCannotHoldTip();
  }
}

QString MaterialTextField::kCannotHold(const QString& lang) {
  return TextCatalogue::text(
      ORVALIN_TEXT("MaterialTextField", "A name or code cannot hold these characters: %1", "kCannotHold"), lang);
}

QString MaterialTextField::CannotHoldTip() const {
  QStringList characters;
  for (const QChar c : mForbidden) characters.append(QString(c));
  return kCannotHold(InterfaceLanguage::current()).arg(characters.join(QLatin1Char(' ')));
}

void MaterialTextField::ShowCannotHoldTip() { FieldTip::Show(this, CannotHoldTip()); }

QString MaterialTextField::Clean(const QString& inserted, const QString& forbidden) {
  const auto changes = [&](QChar c) {
    return c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('\t') || c == QChar(0x2028) ||
           c == QChar(0x2029) || forbidden.contains(c);
  };
  // Most texts (every name and code of a list at Apply) need nothing: they
  // are handed back as they are, without a copy.
  if (std::none_of(inserted.begin(), inserted.end(), changes)) return inserted;
  QString out;
  out.reserve(inserted.size());
  for (const QChar c : inserted) {
    if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('\t') || c == QChar(0x2028) ||
        c == QChar(0x2029)) {
      out.append(QLatin1Char(' '));
    } else if (!forbidden.contains(c)) {
      out.append(c);
    }
  }
  return out;
}

bool MaterialTextField::Event_KeyDown(const QString& key) const { return key.size() == 1 && mForbidden.contains(key); }

void MaterialTextField::keyPressEvent(QKeyEvent* event) {
  if (Event_KeyDown(event->text())) {
    ShowCannotHoldTip();
    event->accept();  // refused
    return;
  }
  QLineEdit::keyPressEvent(event);
}

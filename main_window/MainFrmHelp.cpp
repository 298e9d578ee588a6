// The Help menu: the user's guide and the About window.

#include "data/collection/Locations.h"
#include "main_window/MainFrm.h"

#include "side_windows/AboutFrm.h"
#include "side_windows/HelpFrm.h"
#include "widgets/Messages.h"

#include <QDir>
#include <QFile>

namespace pulpora {

void MainFrm::showHelp() {
    const QString path = programDataFile(HelpFrm::fileName());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        const QString shown = QDir::toNativeSeparators(path);
        showError(
            this,
            file.exists()
                ? tr("The help file \"%1\" cannot be read: %2.").arg(shown, file.errorString())
                : tr("The help file \"%1\" is missing. It belongs in the directory "
                     "that holds Pulpora.")
                      .arg(shown));
        return;
    }
    // One guide window at a time: asking again brings it back to its contents.
    auto* help = findChild<HelpFrm*>(QString(), Qt::FindDirectChildrenOnly);
    if (help != nullptr)
        help->showContents();
    else
        help = new HelpFrm(path, this);
    help->show();
    help->raise();
    help->activateWindow();
}

void MainFrm::onAbout() {
    AboutFrm about(this);
    about.exec();
}

} // namespace pulpora

// Stand-in for the award certificate until its own build lands: a modal
// titled with the award.
import { useTranslation } from "react-i18next";

import { localizeAwardText } from "../../goals/catalogue/catalogue-texts";
import { Modal } from "../../../ui/dialogs/modal";
import type { AwardView } from "../award-view";

export type AwardCertificateDialogProps = { award: AwardView; onClose: () => void };

export function AwardCertificateDialog({ award, onClose }: AwardCertificateDialogProps) {
  const { t } = useTranslation("goals");
  const { title } = localizeAwardText(award.title, award.description, t);
  return <Modal open onClose={onClose} title={title} />;
}

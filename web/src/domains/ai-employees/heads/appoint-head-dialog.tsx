// Appoints a free AI Executive as a department's head, or leads on to hiring
// a new one.
import { Loader2 } from "lucide-react";
import { useId, useState } from "react";
import { useTranslation } from "react-i18next";

import { buttonPrimary, buttonSecondary } from "../../../ui/design/recipes";
import { Modal } from "../../../ui/dialogs/modal";
import { Select } from "../../../ui/selects/select";
import { idOf, type PlacementEmployee } from "../placement/placement-records";

export type AppointHeadDialogProps = {
  departmentName: string;
  free: readonly PlacementEmployee[];
  mayHire: boolean;
  pending: boolean;
  onAppoint: (executiveId: string) => void;
  onHireNew: () => void;
  onClose: () => void;
};

export function AppointHeadDialog({ departmentName, free, mayHire, pending, onAppoint, onHireNew, onClose }: AppointHeadDialogProps) {
  const { t } = useTranslation(["team", "common"]);
  const fieldId = useId();
  const [chosen, setChosen] = useState(() => (free[0] ? idOf(free[0]) : ""));
  const options = free.map((e) => ({ value: idOf(e), label: e.name ?? "" }));

  return (
    <Modal
      open
      onClose={onClose}
      size="sm"
      title={t("aiHeadAppointTitle", { department: departmentName })}
      description={t("aiHeadAppointDescription")}
      footer={
        <>
          {mayHire ? (
            <button type="button" className={`${buttonSecondary} mr-auto`} onClick={onHireNew}>
              {t("aiHeadHireNew")}
            </button>
          ) : null}
          <button type="button" className={buttonSecondary} onClick={onClose}>
            {t("common:cancel")}
          </button>
          <button type="button" className={buttonPrimary} disabled={!chosen || pending} aria-busy={pending} onClick={() => onAppoint(chosen)}>
            {pending ? <Loader2 aria-hidden="true" className="h-4 w-4 animate-spin" /> : null}
            {t("aiHeadAppoint")}
          </button>
        </>
      }
    >
      {free.length > 0 ? (
        <Select id={fieldId} aria-label={t("aiSelectExecutive")} value={chosen} onChange={setChosen} options={options} placeholder={t("aiSelectExecutive")} />
      ) : (
        <p className="text-sm text-muted-foreground">{t("aiHeadNoFreeExecutive")}</p>
      )}
    </Modal>
  );
}

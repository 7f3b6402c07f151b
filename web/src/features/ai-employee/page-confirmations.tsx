// The two questions the page asks before it rotates an AI employee's access
// or offboards it. Each stays open while its request runs and closes once
// the request has ended, whatever its outcome.
import { useTranslation } from "react-i18next";

import type { AiEmployee } from "../../api/records/ai-employees";
import { ConfirmDialog } from "../../ui/dialogs/confirm-dialog";
import type { PageActions } from "./use-page-actions";

export function PageConfirmations({ employee, actions }: { employee: AiEmployee; actions: PageActions }) {
  const { t } = useTranslation("team");
  const name = employee.name ?? "";
  return (
    <>
      <ConfirmDialog
        open={actions.confirming === "rotate"}
        onClose={actions.closeConfirmation}
        onConfirm={actions.rotate}
        closeOnConfirm={false}
        variant="danger"
        disabled={actions.rotateRunning}
        title={t("aiDetailRotateGrantTitle")}
        description={t("aiDetailRotateGrantDescription", { name })}
        confirmLabel={t("aiDetailRotateGrant")}
      />
      <ConfirmDialog
        open={actions.confirming === "offboard"}
        onClose={actions.closeConfirmation}
        onConfirm={actions.offboard}
        closeOnConfirm={false}
        variant="danger"
        disabled={actions.offboardRunning}
        title={t("aiDetailOffboardTitle")}
        description={t("aiDetailOffboardDescription", { name })}
        confirmLabel={t("aiDetailOffboard")}
        warning={t("aiDetailOffboardWarning")}
      />
    </>
  );
}

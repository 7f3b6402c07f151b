// `ExportButton`: the secondary "Export" button that opens a list's export
// dialog; disabled while there is nothing to export.
import { Download } from "lucide-react";
import { useTranslation } from "react-i18next";

import { buttonSecondary } from "../design/recipes";

export function ExportButton({ disabled, onClick }: { disabled: boolean; onClick: () => void }) {
  const { t } = useTranslation("common");
  return (
    <button type="button" className={buttonSecondary} disabled={disabled} onClick={onClick}>
      <Download aria-hidden="true" className="h-4 w-4" />
      {t("export")}
    </button>
  );
}

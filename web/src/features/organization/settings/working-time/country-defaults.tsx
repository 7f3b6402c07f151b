// Applying a country's defaults, shared by the compliance banner and the
// payroll components: the button that asks, the warning confirmation that
// names the one country the request will carry, and the request itself.
import { Loader2, RefreshCw } from "lucide-react";
import { useState, type ReactNode } from "react";

import { useApplyCountryDefaults } from "../../../../api/resources/company/company-settings";
import { ConfirmDialog } from "../../../../ui/dialogs/confirm-dialog";
import { buttonSecondary } from "../../../../ui/design/recipes";
import { runReported } from "../policy-parts";

export type CountryDefaultsButtonProps = {
  country: string;
  label: ReactNode;
  title: ReactNode;
  confirmText: ReactNode;
  confirmLabel: ReactNode;
  toasts: { success: [string, string]; failure: [string, string] };
};

export function CountryDefaultsButton({ country, label, title, confirmText, confirmLabel, toasts }: CountryDefaultsButtonProps) {
  const apply = useApplyCountryDefaults();
  const [asking, setAsking] = useState(false);
  const named = country.trim();
  return (
    <>
      <button type="button" className={`${buttonSecondary} h-8 px-3 text-xs`} disabled={named === "" || apply.isPending} onClick={() => setAsking(true)}>
        {apply.isPending ? <Loader2 aria-hidden="true" className="h-3.5 w-3.5 animate-spin" /> : <RefreshCw aria-hidden="true" className="h-3.5 w-3.5" />}
        {label}
      </button>
      <ConfirmDialog
        open={asking}
        onClose={() => setAsking(false)}
        onConfirm={() => {
          if (named) runReported(() => apply.mutateAsync(named), toasts);
        }}
        title={title}
        description={confirmText}
        confirmLabel={confirmLabel}
        variant="warning"
      />
    </>
  );
}

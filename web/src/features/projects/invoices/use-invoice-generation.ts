// Asks the service to generate a project's invoices and tells the user what
// came of it. The dialog closes only when at least one invoice was made.
import { useTranslation } from "react-i18next";

import { serviceWords } from "../../../api/api-error";
import type { Id } from "../../../api/resources/rest-resource";
import { useGenerateProjectInvoices } from "../../../api/resources/work/projects";
import { toast } from "../../../ui/toast/toast-store";
import { NOTHING_GENERATED_KEYS, type GenerationRequest } from "./invoice-allowances";

export function useInvoiceGeneration(projectId: Id, onGenerated: () => void) {
  const { t } = useTranslation("projects");
  const generation = useGenerateProjectInvoices();
  const generate = async (request: GenerationRequest) => {
    if (generation.isPending) return;
    try {
      const reply = await generation.mutateAsync({ projectId, ...request });
      const count = typeof reply?.count === "number" ? reply.count : 0;
      if (count > 0) {
        toast.success(t("invoicesGeneratedToast", { count }));
        onGenerated();
        return;
      }
      toast.error(t(NOTHING_GENERATED_KEYS[request.mode]));
    } catch (error) {
      console.error("[Projects]", error);
      toast.error(serviceWords(error, t("failedToGenerateInvoicesToast")));
    }
  };
  return { generate, creating: generation.isPending };
}

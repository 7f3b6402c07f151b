// The submit of the new-client form. One press runs one plan; a run that
// fails before the contact exists keeps what it made, so the next press of
// the same dialog sends only the missing steps into the client already
// created. A refused invitation is no failure: the client and the contact
// stand, and the toast says portal access was not set up.
import { useQueryClient } from "@tanstack/react-query";
import { useCallback, useRef, useState } from "react";
import { useTranslation } from "react-i18next";

import { apiClient } from "../../../api/client";
import { clientContactKeys } from "../../../api/resources/clients/client-contacts";
import { clientKeys } from "../../../api/resources/clients/clients";
import { markStale } from "../../../api/resources/query-factories";
import { NO_PROGRESS, runPlan, type PlanClient, type PlanProgress } from "../../../lib/request-plan";
import { toast } from "../../../ui/toast/toast-store";
import { clientCreatePlan, invitesPortal, type ClientFormValues } from "./client-form-rules";

const PORTAL_TOAST_MS = 6000;

const sendRequest: PlanClient = ({ method, path, body }) => {
  if (method === "POST") return apiClient.post(path, body);
  if (method === "PATCH") return apiClient.patch(path, body);
  if (method === "PUT") return apiClient.put(path, body);
  return apiClient.delete(path);
};

export function useClientCreate(onCreated: () => void) {
  const { t } = useTranslation("clients");
  const queryClient = useQueryClient();
  const progress = useRef<PlanProgress>(NO_PROGRESS);
  const inFlight = useRef(false);
  const [submitting, setSubmitting] = useState(false);

  const submit = useCallback(
    async (values: ClientFormValues) => {
      if (inFlight.current) return;
      inFlight.current = true;
      setSubmitting(true);
      try {
        const outcome = await runPlan(clientCreatePlan(values), sendRequest, progress.current);
        const done = outcome.progress.done;
        if (done.includes("client")) void markStale(queryClient, [clientKeys.all]);
        if (done.includes("contact")) void markStale(queryClient, [clientContactKeys.all]);
        if (!outcome.ok && outcome.failedStep !== "invite") {
          progress.current = outcome.progress;
          toast.error(t("clientForm.failedToCreateClientToast"));
          return;
        }
        progress.current = NO_PROGRESS;
        if (!outcome.ok) toast.success(t("clientForm.clientCreatedPortalAccessCouldNotBeSetUpEmailMayAl"));
        else if (invitesPortal(values)) toast.success(t("clientForm.clientCreatedPortalAccessMsg"), t("clientForm.portalAccessTitle"), PORTAL_TOAST_MS);
        else toast.success(t("clientForm.clientCreatedSuccessfullyToast"));
        onCreated();
      } finally {
        inFlight.current = false;
        setSubmitting(false);
      }
    },
    [onCreated, queryClient, t],
  );

  return { submit, submitting };
}

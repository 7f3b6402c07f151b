// Clients and their support: one client, and no incidents yet.

/** @type {import("../area.mjs").Area} */
export const clientsArea = {
  demo() {
    return {
      clients: [{ _id: "client-harbor", name: "Harbor Foods", industry: "Retail", contract_currency: "EUR" }],
      incidents: [],
    };
  },
};

// Wire types: the JSON values the program sends and receives through its commands.

/** A day as "YYYY-MM-DD". */
export type Dia = string;
/** A whole number of cents. */
export type Centavos = number;

export type Idioma = 'pt-BR' | 'pt-PT' | 'en' | 'es' | 'fr' | 'de' | 'it' | 'ja' | 'ar';

export type Periodo = 'semanal' | 'mensal' | 'bimestral' | 'trimestral' | 'semestral' | 'anual';

export type Categoria =
  | 'video' | 'musica' | 'jogos' | 'nuvem' | 'software' | 'seguranca' | 'noticias' | 'leitura'
  | 'saude' | 'delivery' | 'transporte' | 'compras' | 'educacao' | 'relacionamento' | 'lojas'
  | 'banco' | 'outros';

export type Situacao =
  | { tipo: 'ativa' }
  | { tipo: 'teste'; termina: Dia }
  | { tipo: 'pausada' }
  | { tipo: 'cancelada'; em: Dia };

export interface Preco {
  desde: Dia;
  valor: Centavos;
}

export interface Cobranca {
  data: Dia;
  valor: Centavos;
  descricao: string;
}

/** One subscription, the twenty members in wire order. */
export interface Assinatura {
  id: number;
  nome: string;
  servico: string | null;
  categoria: Categoria;
  valor: Centavos;
  moeda: string;
  periodo: Periodo;
  proxima: Dia;
  dia: number | null;
  situacao: Situacao;
  pagamento: string;
  responsavel: string;
  centro_de_custo: string;
  notas: string;
  chave: string | null;
  historico: Preco[];
  apos_cancelamento: Cobranca[];
  duplicadas: Cobranca[];
  vista_em: Dia | null;
  criada: Dia | null;
}

export interface TotalMoeda {
  moeda: string;
  por_mes: Centavos;
  por_ano: Centavos;
  /** Pairs [category, monthly cents], largest first. */
  categorias: [Categoria, Centavos][];
  economia_por_mes: Centavos;
}

export interface Resumo {
  totais: TotalMoeda[];
  ativas: number;
  em_teste: number;
  pausadas: number;
  canceladas: number;
}

export interface ProximaCobranca {
  id: number;
  nome: string;
  data: Dia;
  valor: Centavos;
  moeda: string;
  fim_do_teste: boolean;
}

export type NivelAviso = 'urgente' | 'atencao' | 'info';

export type TipoAviso =
  | 'apos_cancelamento' | 'cobranca_em_dobro' | 'teste_acabando' | 'teste_acabou'
  | 'renovacao_anual' | 'aumento' | 'cobranca' | 'sobreposicao' | 'mesmo_servico';

export interface Aviso {
  tipo: TipoAviso;
  nivel: NivelAviso;
  titulo: string;
  texto: string;
  /** The subscriptions concerned; the first is the one an action is about. */
  ids: number[];
  data: Dia | null;
}

/** A cancel tip: [service key, cancel page address (may be empty), tip text]. */
export type Dica = [string, string, string];

/** The reply of every list command. */
export interface Painel {
  assinaturas: Assinatura[];
  resumo: Resumo;
  proximas: ProximaCobranca[];
  alertas: Aviso[];
  avisar_dias: number;
  ignoradas: number;
  dicas: Dica[];
  /** Full path of the copy of a list file the program could not read and set aside; absent when there is none. */
  lista_com_erro?: string;
}

export interface Sobre {
  url: string;
  versao: string;
  windows: boolean;
  aviso_ao_ligar: boolean;
  aberto_pelo_aviso: boolean;
  relatorios: string;
}

export type Confianca = 'baixa' | 'media' | 'alta';

/** One subscription found in the statements. */
export interface Encontrada {
  id: string;
  chave: string;
  nome: string;
  servico: string | null;
  categoria: Categoria;
  periodo: Periodo;
  periodo_certo: boolean;
  valor: Centavos;
  moeda: string;
  cobrancas: Cobranca[];
  ultima: Dia;
  proxima: Dia;
  dia: number;
  confianca: Confianca;
  aumento: { de: Centavos } | null;
  duplicadas: Cobranca[];
  parou: boolean;
}

/** One file of an import. */
export interface ArquivoLido {
  caminho: string;
  formato: 'ofx' | 'csv' | null;
  lancamentos: number;
  cartao: boolean;
  /** Why the file gave nothing, already in the program's language. */
  erro: string | null;
}

/** One instalment purchase; carries no currency. */
export interface Parcelado {
  nome: string;
  parcela: number;
  total: number;
  valor: Centavos;
  data: Dia;
  falta: Centavos;
}

/** [name, old cents, new cents, currency]. */
export type Aumento = [string, Centavos, Centavos, string];

/** [name, number of charges after cancelling]. */
export type AposCancelamento = [string, number];

export interface ResultadoImportacao {
  arquivos: ArquivoLido[];
  lancamentos: number;
  de: Dia | null;
  ate: Dia | null;
  novas: Encontrada[];
  parcelados: Parcelado[];
  atualizadas: number;
  aumentos: Aumento[];
  apos_cancelamento: AposCancelamento[];
  painel: Painel;
}

export type TipoCarta = 'cancelamento' | 'estorno' | 'contestacao';

/** The user's details of a letter. */
export interface DadosCarta {
  nome: string;
  conta: string;
  protocolo: string;
  cartao: string;
}

export interface Carta {
  assunto: string;
  texto: string;
}

/** The error value of the list commands. */
export type ErroComando =
  | { erro: 'nao_achada' }
  | { erro: 'invalida'; motivo: string }
  | { erro: 'disco'; mensagem: string };

/** The list file: the program's own store, written here only by tests. */
export interface Carteira {
  assinaturas: Assinatura[];
  proximo_id: number;
  ignoradas: string[];
  avisar_dias: number;
  ultimo_aviso: Dia | null;
}

/** A screen of the stage. */
export type Tela = 'resumo' | 'lista' | 'importar' | 'calendario' | 'avisos' | 'cancelar';

/** What the title bar's window buttons ask for. */
export type AcaoJanela = 'minimizar' | 'maximizar' | 'fechar';

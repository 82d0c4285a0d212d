inherited frmKvTest: TfrmKvTest
  Caption = '测试窗口'
  object lblName: TLabel
    Left = 8
    Top = 12
    Caption = '个人资料'
  end
  object edName: TEdit
    Left = 80
    Top = 8
    ImeName = '中文 (简体) - 微软拼音'
    TabOrder = 0
  end
  object memNote: TMemo
    Left = 8
    Top = 40
    ImeName = '中文 (简体) - 微软拼音'
    TabOrder = 1
  end
  object cboKind: TComboBox
    Left = 200
    Top = 8
    ImeName = '中文 (简体) - 微软拼音'
    TabOrder = 2
  end
  object lstNames: TListBox
    Left = 8
    Top = 96
    ImeName = '中文 (简体) - 微软拼音'
    TabOrder = 4
  end
  object cboFactory: TKvBtnDBCombo
    Left = 200
    Top = 40
    TabOrder = 3
  end
  object btnLookup: TGSpeedButton
    Left = 8
    Top = 136
    GlyphIndex = 8
  end
  object btnClear: TGSpeedButton
    Left = 40
    Top = 136
    GlyphIndex = 4
  end
  object btnF2: TF2Button
    Left = 72
    Top = 136
    F2Control = edName
  end
  object btnNoGlyph: TSpeedButton
    Left = 104
    Top = 136
  end
  object edLookup: TKvBtnDBEdit
    Left = 200
    Top = 72
    TabOrder = 5
  end
  object spFactory: TSelectPanel
    Left = 8
    Top = 170
    Width = 200
    Height = 105
    Style = sp_Discrete
  end
end
